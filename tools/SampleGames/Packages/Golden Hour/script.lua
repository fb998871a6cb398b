World.SetTime(19, 30)
World.SetTimeScale(0)
