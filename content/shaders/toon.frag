in vec4 shadeAndFacing;
in vec4 litAndAlpha;
#ifdef GLOSSY
in vec4 normalAndGloss;
in vec4 eyeAndShine;
#endif
#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif
#ifdef LIGHTMAPPED
in vec3 lightmapPoint;
uniform sampler2D lightmap;  // the baked light, halved: 0.5 leaves the toon light as it is
#endif

out vec4 result;

void main() {
#ifdef GLOSSY
    vec3 n = normalize(normalAndGloss.xyz);
    float facing = dot(n, kLight);
#else
    float facing = shadeAndFacing.w;
#endif
    vec3 c = mix(shadeAndFacing.rgb, litAndAlpha.rgb, smoothstep(0.08, 0.3, facing));

#ifdef GLOSSY
    float gloss = normalAndGloss.w;
    vec3 toEye = eyeAndShine.xyz;
    float warmth = smoothstep(0.74, 0.86, facing) * min(gloss * 3.0, 1.0);
    float rim = smoothstep(0.52, 0.8, 1.0 - max(dot(n, toEye), 0.0)) * smoothstep(-0.1, 0.6, n.x * 0.9 + n.y * 0.25);
    float glint = smoothstep(0.982, 0.99, dot(n, normalize(kLight + toEye))) * gloss * 1.2;
    vec3 shiny = c + vec3(0.075, 0.065, 0.03) * warmth + vec3(0.55, 0.75, 0.85) * rim * min(gloss * 0.9, 0.42);
    c = mix(c, mix(shiny, vec3(1), glint), eyeAndShine.w);
#endif

#ifdef LIGHTMAPPED
    c *= mix(vec3(1), texture(lightmap, lightmapPoint.xy).rgb * 2.0, lightmapPoint.z);
#endif
    result = vec4(c, litAndAlpha.a);
#ifdef TEXTURED
    result *= texture(picture, texturePoint);
#endif
}
