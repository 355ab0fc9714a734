// The node's colour laid over the picture as strongly as its opacity says: a flash.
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
    vec4 texel = texture2D(picture, v_point, -0.7);
    gl_FragColor = vec4(texel.rgb * (1.0 - v_color.a) + v_color.rgb * texel.a, texel.a);
}
