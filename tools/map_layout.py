"""Where the world map's places stand, shared by its art (make_map_art.py) and its scene
(scenes/map.py): pixels of data/art/map/episode_1.png, y downward."""
W, H = 1024, 576
PLACES = {1: (215, 320), 2: (420, 200), 3: (680, 290), 4: (840, 150),
          5: (930, 300)}  # the harbour, on the east shore: episode 2
# The picture is drawn in tiles, COLUMNS by ROWS, named episode_1_<column>_<row>.png: one quad
# the size of the screen is more than the headless software renderer draws correctly.
COLUMNS, ROWS = 4, 2
# The chapters of the Navbars sheet, in its order: each has its own sea under the island
# (sea_<chapter>.png), which the map shows for the chapter of the level it offers.
CHAPTERS = ["ch1", "ch2", "ch3"]
