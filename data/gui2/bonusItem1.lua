-- A trail of butterfly sparks from a butterfly to its place in the item panel.
Emitter{
    follow = "dLocus", blend = "add", texture = "particles/star.png",
    rate = 90, duration = 2.0, life = {0.3, 0.6}, speed = {0, 20}, spin = {-90, 90},
    colour = {"FFFFFFFF", "7CE07CFF"}, alpha = {0.9, 0}, scale = {0.8, 0.2},
}
