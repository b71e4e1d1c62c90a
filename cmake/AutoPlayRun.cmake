# The auto-player's run of the whole demo, for CTest: a fresh player folder, the game headless with a fixed
# clock step and a frame cap, then the checks: exit code 0, the high-score table reached, the tutorial
# followed and the skill game played, no diagnostic line.
# Called as: cmake -DGAME=<fernwood> -DDATA=<data folder> -DWORK=<scratch folder> -DFRAMES=<cap> -P AutoPlayRun.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/user")
execute_process(
    COMMAND "${GAME}" --headless --fixed-step 33 --frames ${FRAMES} --autoplay --data-dir "${DATA}"
            --user-dir "${WORK}/user" --screenshot "${WORK}/last.png"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
file(WRITE "${WORK}/output.txt" "${output}")
set(problems "")
if(NOT result EQUAL 0)
    string(APPEND problems "the game ended with ${result}\n")
endif()
if(NOT output MATCHES "autoplay: reached the high-score table")
    string(APPEND problems "the high-score table was not reached\n")
endif()
# A new player follows the tutorial's steps rather than skipping it, and plays the skill game.
if(output MATCHES "Tutorial: quit" OR NOT output MATCHES "Tutorial: [A-Za-z_-]+ done")
    string(APPEND problems "the tutorial was not followed step by step\n")
endif()
if(NOT output MATCHES "autoplay: skill game: click")
    string(APPEND problems "the skill game was not played\n")
endif()
# Diagnostics: the auto-player's own (stuck, ended early), the sanitizers', and the game's reports of bad data
# or failures. The auto-player's action lines name entities ("PRE-crook-stuck_kite") and are left out of the
# word test.
string(REPLACE ";" "," lines "${output}")
string(REPLACE "\n" ";" lines "${lines}")
foreach(line IN LISTS lines)
    if(line MATCHES "^autoplay: (stuck|ended before)")
        string(APPEND problems "diagnostic: ${line}\n")
    elseif(NOT line MATCHES "^autoplay: " AND
           line MATCHES "(Sanitizer|runtime error|[Cc]annot|[Mm]issing|not built|[Mm]alformed|[Dd]amaged|[Uu]nknown|[Ff]ailed|[Ee]rror)")
        string(APPEND problems "diagnostic: ${line}\n")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "${problems}The whole output is in ${WORK}/output.txt")
endif()
string(REGEX MATCH "autoplay: reached the high-score table[^\n]*" reached "${output}")
message(STATUS "${reached}")
