# Renders each score in content/music/ to a seamless loop in <build>/generated/music/. The target is `music`.

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(MFTEXT mftext REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

add_executable(loop_music tools/music/LoopMusic.cpp src/engine/audio/Pcm.cpp src/engine/audio/synth/Mastering.cpp)
target_include_directories(loop_music PRIVATE src)

file(GLOB scores CONFIGURE_DEPENDS content/music/*.abc)
file(GLOB score_includes CONFIGURE_DEPENDS content/music/*.abh)
set(render_score ${CMAKE_CURRENT_LIST_DIR}/RenderScore.cmake)
set(tunes)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(tune ${CMAKE_BINARY_DIR}/generated/music/${name}.wav)
    add_custom_command(
        OUTPUT ${tune}
        COMMAND ${CMAKE_COMMAND} -DSCORE=${score} -DTUNE=${tune} -DSOUND_FONT=${SOUND_FONT} -DABC2MIDI=${ABC2MIDI}
                -DMFTEXT=${MFTEXT} -DFLUIDSYNTH=${FLUIDSYNTH} -DLOOP_MUSIC=$<TARGET_FILE:loop_music> -P ${render_score}
        DEPENDS ${score} ${score_includes} ${render_score} loop_music
        COMMENT "Rendering the score ${name}"
        VERBATIM)
    list(APPEND tunes ${tune})
endforeach()
add_custom_target(music ALL DEPENDS ${tunes})
