"""Builders for the game's scene and prefab files."""
