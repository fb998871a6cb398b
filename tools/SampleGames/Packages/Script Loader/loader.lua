dofile("script.lua")
