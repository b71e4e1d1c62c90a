local s = 'x'
for i = 1, 22 do s = s .. s end
for i = 1, 1e6 do local t = s:upper() end
