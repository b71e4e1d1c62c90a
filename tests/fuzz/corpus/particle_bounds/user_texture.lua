Emitter{ texture = 'user:secret.bmp' }
