"""The generator of every picture that Kelvane ships."""
