// Comes before every shader.
precision highp float;

// Towards the light: from the upper left, and from behind the viewer.
const vec3 kLight = normalize(vec3(-0.45, 0.75, 0.5));
