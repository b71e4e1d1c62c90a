for i = 1, 32 do CreateFx{ file = 'bomb.lua' } end
Emitter{ rate = 1 }
