-- map: scene parameters (written by tools/content/build_scenes.py from tools/content/scenes/map.scene)
{
music = audio/music/scenemusic.ogg,
map_study = scenes/study/study.txt,
map_garden = scenes/garden/garden.txt,
map_kitchen = scenes/kitchen/kitchen.txt,
}
