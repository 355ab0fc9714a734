// The picture in its colour. The bias keeps art that is shown at about half its size off the softer mipmap.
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
    gl_FragColor = texture2D(picture, v_point, -0.7) * v_color;
}
