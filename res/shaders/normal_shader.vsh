// Positions come in pixels. Colours and textures are premultiplied by their alpha.
attribute vec2 a_position;
attribute vec2 a_point;
attribute vec4 a_color;
uniform vec2 pixelSize;
varying vec2 v_point;
varying vec4 v_color;

void main()
{
    gl_Position = vec4(a_position * pixelSize - 1.0, 0.0, 1.0);
    v_point = a_point;
    v_color = a_color;
}
