# The layered-picture import, for CTest: the example pond.ora is imported into a copy of the demo data whose
# first scene is the pond (so that the check finds it reached), then the game's content check must find
# nothing, and the pond's layer list must hold every visible layer with the hit mask painted for the leaf.
# Called as: cmake -DGAME=<fernwood> -DPYTHON=<python3> -DSOURCE=<repository> -DWORK=<scratch folder> -P ImportOraRun.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/data/" DESTINATION "${WORK}/data")
file(READ "${WORK}/data/appSettings.txt" settings)
string(REGEX REPLACE "firstScene = [^,]*," "firstScene = scenes/pond/pond.txt," settings "${settings}")
file(WRITE "${WORK}/data/appSettings.txt" "${settings}")
execute_process(
    COMMAND "${PYTHON}" "${SOURCE}/tools/content/import_ora.py" "${SOURCE}/tools/content/examples/pond.ora"
            "${WORK}/data" --fernwood "${GAME}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
file(WRITE "${WORK}/output.txt" "${output}")
set(problems "")
if(NOT result EQUAL 0)
    string(APPEND problems "the import or the content check ended with ${result}\n")
endif()
set(split "${WORK}/data/scenes/pond/split")
if(EXISTS "${split}/coords.txt")
    file(READ "${split}/coords.txt" coords)
    if(NOT coords STREQUAL "Background.png,683,384\nREQ-stone.png,450,580\nREQ-leaf.png,735,400\nREQ-feather.png,915,345\nreeds.png,936,475\n")
        string(APPEND problems "the layer list is not the picture's, lowest first:\n${coords}")
    endif()
else()
    string(APPEND problems "no layer list was written\n")
endif()
foreach(file REQ-leaf_hit.png REQ-stone_hit.png texturePage0.txt)
    if(NOT EXISTS "${split}/${file}")
        string(APPEND problems "${file} was not written\n")
    endif()
endforeach()
if(EXISTS "${split}/REQ-leaf_hit_hit.png" OR EXISTS "${split}/REQ-leaf_hit.png.png")
    string(APPEND problems "the leaf's hit mask was imported as a layer of its own\n")
endif()
if(problems)
    message(FATAL_ERROR "${problems}--- output ---\n${output}")
endif()
