in vec4 tint;
#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif

out vec4 result;

void main() {
    result = tint;
#ifdef TEXTURED
    result *= texture(picture, texturePoint);
#endif
}
