Emitter{ follow = "dLocus", direction = "dUp", spread = 10, burst = 1, life = 0.8, speed = 300,
         gravity = {0, 200}, wander = 5,
         onDeath = { burst = 40, life = {0.5, 1}, speed = {50, 150}, colour = {"FF4040FF", "FFFF00FF"} } }
