Emitter{ burst = 10000, max = 10000, life = 3600, scale = 100 }
Emitter{ burst = 10000, max = 10000, life = 3600, scale = 100 }
