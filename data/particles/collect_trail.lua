-- The glowing trail behind a found item flying to the find list, and a sparkle where it was found.
CreateFx{ spec = "sparkle.lua" }
Emitter{
    follow = "dLocus", blend = "add",
    rate = 120, duration = 1.0, life = {0.3, 0.5}, speed = {0, 15},
    colour = {"FFF4C0FF", "FF9020FF"}, alpha = {0.9, 0}, scale = {1.2, 0.3},
}
