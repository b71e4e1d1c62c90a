local s = 'a'
for i = 1, 8 do s = s .. s end
for m in string.gfind(s, 'a*a*a*a*b') do end
