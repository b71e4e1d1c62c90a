-- Steam curls up from the kettle (found by the layer's name, "kettle").
Emitter{
    y = -30, rate = 4, life = {1.6, 2.4}, speed = {14, 24}, direction = 0, spread = 16, wander = 10,
    colour = "F0F0F0FF", alpha = {0, 0.35, 0}, scale = {0.8, 3}, spin = {-20, 20},
}
