# Run by Music.cmake for one score: ABC -> MIDI -> one performance -> a loop.

cmake_path(GET SCORE PARENT_PATH score_folder)
cmake_path(GET TUNE PARENT_PATH tune_folder)
file(MAKE_DIRECTORY ${tune_folder})
set(midi ${TUNE}.mid)
set(take ${TUNE}.take)

# abc2midi only remarks on a short bar or a short voice; either would put the loop out of step.
execute_process(COMMAND ${ABC2MIDI} ${SCORE} -o ${midi} WORKING_DIRECTORY ${score_folder}
                OUTPUT_VARIABLE remarks COMMAND_ERROR_IS_FATAL ANY)
if(remarks MATCHES "(Error|Warning) in line")
    message(FATAL_ERROR "${SCORE}:\n${remarks}")
endif()

# The loop is as long as the last voice, in whole beats. A score keeps one tempo.
execute_process(COMMAND ${MFTEXT} ${midi} OUTPUT_VARIABLE events COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "division=([0-9]+)" _ "${events}")
set(ticks_per_beat ${CMAKE_MATCH_1})
string(REGEX MATCH "quarter-note=([0-9]+)" _ "${events}")
set(microseconds_per_beat ${CMAKE_MATCH_1})
string(REGEX MATCHALL "[0-9]+ +Meta event, end of track" track_ends "${events}")
list(GET track_ends -1 last_end)
string(REGEX MATCH "[0-9]+" ticks "${last_end}")
math(EXPR microseconds "${ticks} / ${ticks_per_beat} * ${microseconds_per_beat}")

execute_process(COMMAND ${FLUIDSYNTH} -n -i -q -r 32000 -g 0.4 -T wav -F ${take} ${SOUND_FONT} ${midi}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${LOOP_MUSIC} ${take} ${microseconds} ${TUNE} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${midi} ${take})
