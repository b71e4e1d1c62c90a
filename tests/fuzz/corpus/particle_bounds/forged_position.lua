error('particles/lamp.lua:999: fake', 0)
