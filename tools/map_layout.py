"""Where the world map's places stand, shared by its art (make_map_art.py) and its scene
(scenes/map.py): pixels of data/art/map/episode_1.png, y downward."""
W, H = 1024, 576
PLACES = {1: (230, 400), 2: (420, 200), 3: (680, 330), 4: (840, 150)}
