// Models and their outlines. Everything that can be worked out for each vertex is, and the fragment shader has no
// uniforms but its texture: on a software renderer, changing one costs as much as a thousand triangles.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;  // outline in 1/32 pixels, gloss and unlit in 1/255
layout(location = 4) in vec2 uv;

uniform mat4 worldToClip;
uniform mat3 worldToStage;  // x to the right of the picture, y up, z towards the viewer
uniform vec4 eye;           // a point, or with w = 0 a direction
uniform vec2 pictureSize;
uniform vec3 lightColor;
uniform vec4 fogColor;
uniform vec4 fogPlane;

uniform mat4 localToWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform vec4 overlay;
uniform vec4 effects;  // outline scale, snow, unlit, coverage (0 adds light)
uniform vec4 uvPlacement;
uniform vec4 scanCenter;  // a band of light: its middle, and its half height (0 for none)
uniform vec4 scanColor;   // its light, and how far it reaches along z

out vec4 shadeAndFacing;
out vec4 litAndAlpha;
#ifdef GLOSSY
out vec4 normalAndGloss;
out vec4 eyeAndShine;
#endif
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef LIGHTMAPPED
layout(location = 5) in vec2 lightmapUv;
uniform vec4 lightmapPlacement;  // scale and offset onto the page
out vec3 lightmapPoint;          // on the page, and how much of its light shows
#endif

const vec3 kSnow = vec3(0.95, 0.98, 1.0);
const float kThinnestOutline = 0.9;  // pixels; a thinner one breaks up

vec4 PushedOut(vec4 clip, vec3 worldNormal, float pixels) {
    vec4 along = worldToClip * vec4(worldNormal, 0.0);
    vec2 direction = normalize((along.xy * clip.w - clip.xy * along.w) * pictureSize + 1e-9);
    return vec4(clip.xy + direction * pixels * 2.0 / pictureSize * clip.w, clip.zw);
}

// The light of the band, strongest in its middle and gone at its edges.
vec3 Scanned(vec4 world) {
    vec2 off = abs(world.yz - scanCenter.yz);
    float across = 1.0 - smoothstep(0.0, scanCenter.w, off.x);
    float along = 1.0 - smoothstep(scanColor.w * 0.7, scanColor.w, off.y);
    return scanColor.rgb * across * along * step(1e-6, scanCenter.w);
}

// The overlay and the fog, then premultiplication.
vec3 Veiled(vec3 c, float cover, float fog, float alpha) {
    return mix(mix(c, overlay.rgb, cover), fogColor.rgb, fog) * alpha;
}

void main() {
    vec4 world = localToWorld * vec4(position, 1.0);
    vec3 worldNormal = normalize(normalToWorld * normal + 1e-9);
    vec3 n = worldToStage * worldNormal;
    float isFill = step(finish.x, 0.0);
    float outline = max(finish.x / 32.0 * effects.x, kThinnestOutline) * (1.0 - isFill);
    gl_Position = PushedOut(worldToClip * world, worldNormal, outline);

    float unlit = max(finish.z / 255.0, effects.z);
    float snow = effects.y * smoothstep(0.0, 0.55, n.y) * isFill * step(0.99, color.a);  // none on glass or shade
    vec3 c = mix(color.rgb * tint.rgb, kSnow, 0.9 * snow) * lightColor;
    float facing = dot(n, kLight);
    vec3 shade = c * mix(c, vec3(1), 0.62) * mix(vec3(0.74, 0.62, 0.80), vec3(0.86, 0.82, 0.96), n.y * 0.5 + 0.5);
    vec3 lit = c * (0.93 + 0.1 * facing);

    float fog = fogColor.a * pow(clamp(dot(fogPlane, world), 1e-6, 1.0), 0.7);
    float alpha = color.a * tint.a;
    float cover = overlay.a * mix(0.3, 1.0, isFill);  // outlines stay dark
    vec3 glow = Scanned(world) * isFill;
    shadeAndFacing = vec4(Veiled(mix(shade, c, unlit) + glow, cover, fog, alpha), facing);
    litAndAlpha = vec4(Veiled(mix(lit, c, unlit) + glow, cover, fog, alpha), alpha * effects.w);
#ifdef GLOSSY
    normalAndGloss = vec4(n, finish.y / 255.0);
    eyeAndShine = vec4(worldToStage * normalize(eye.xyz - world.xyz * eye.w), (1.0 - unlit) * (1.0 - fog) * alpha);
#endif
#ifdef TEXTURED
    texturePoint = uv * uvPlacement.xy + uvPlacement.zw;
#endif
#ifdef LIGHTMAPPED
    // Outlines keep their ink, and the fog veils the baked light with the rest.
    lightmapPoint = vec3(lightmapUv * lightmapPlacement.xy + lightmapPlacement.zw, isFill * (1.0 - fog));
#endif
}
