Camera.Detach()
Camera.SetSpeed(**KelvaneOption**1**)
