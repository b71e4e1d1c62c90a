-- map: scene parameters (written by tools/content/build_scenes.py from tools/content/scenes/map.scene)
{
music = audio/music/scenemusic.ogg,
map_study = scenes/study/study.txt,
map_garden = scenes/garden/garden.txt,
map_kitchen = scenes/kitchen/kitchen.txt,
map_attic = scenes/attic/attic.txt,
map_cellar = scenes/cellar/cellar.txt,
map_lane = scenes/lane/lane.txt,
map_greenhouse = scenes/greenhouse/greenhouse.txt,
map_orchard = scenes/orchard/orchard.txt,
}
