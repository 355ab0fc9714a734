// Marks the stencil buffer wherever the picture is not fully transparent.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 v_point;
varying vec4 v_color;

void main()
{
    if (texture2D(picture, v_point, -0.7).a <= 0.0)
        discard;
    gl_FragColor = v_color;
}
