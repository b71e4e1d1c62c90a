-- The desk lamp glows warmly under its shade and flickers a little (found by the layer's name, "lamp").
Emitter{
    blend = "add", y = 2, area = {70, 6}, rate = 24, max = 40, life = {0.5, 0.9},
    colour = "FFD070FF", alpha = {0, 0.22, 0}, scale = {3.5, 5},
}
