// A Gaussian blur of a picture that fills the screen.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 v_point;
varying vec4 v_color;
uniform vec2 blurSize; // One point, as a share of the picture.
uniform vec4 substract;

void main()
{
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float y = -3.0; y <= 3.0; y += 1.0) {
        for (float x = -3.0; x <= 3.0; x += 1.0) {
            float weight = exp(-(x * x + y * y) / 6.0);
            sum += texture2D(picture, v_point + vec2(x, y) * 2.0 * blurSize) * weight;
            weights += weight;
        }
    }
    gl_FragColor = (sum / weights - substract) * v_color;
}
