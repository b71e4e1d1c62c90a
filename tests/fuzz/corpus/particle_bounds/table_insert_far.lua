table.insert({}, -2147483647, 1)
