// Sprites, text, particles and backdrops: unlit, premultiplied triangles in the world.
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
layout(location = 4) in vec2 uv;

uniform mat4 worldToClip;

out vec4 tint;
#ifdef TEXTURED
out vec2 texturePoint;
#endif

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    tint = color;
#ifdef TEXTURED
    texturePoint = uv;
#endif
}
