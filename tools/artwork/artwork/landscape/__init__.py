"""Paints a described scene: sky, terrain, plants, water and air."""
