# The movie decoder is a module beside the programs, loaded when a movie is first heard or drawn. Linked in, its
# libraries would slow every start of the game and of a test. The target is `movie_decoder`.

pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

find_sources(decoder_sources src/engine/audio/movie/module)
add_library(movie_decoder MODULE ${decoder_sources})
target_link_libraries(movie_decoder PRIVATE PkgConfig::FFMPEG)
target_link_options(movie_decoder PRIVATE -Wl,--no-undefined)
set_target_properties(movie_decoder PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
