rain = **KelvaneOption**1**
storm = **KelvaneOption**2**
mist = **KelvaneOption**3**
day_minutes = **KelvaneOption**4**
