# The movie decoder is a module beside the programs, loaded when a movie is first heard or drawn. Linked in, its
# libraries would slow every start of the game and of a test. The target is `movie_decoder`.

pkg_check_modules(MOVIE_CODECS REQUIRED IMPORTED_TARGET dav1d opus)

find_sources(decoder_sources src/engine/audio/movie/module)
# The reader of MP4 files is the engine's too, which times movies and tests and fuzzes the reader.
add_library(movie_decoder MODULE ${decoder_sources} ${PROJECT_SOURCE_DIR}/src/engine/audio/movie/Mp4.cpp)
target_link_libraries(movie_decoder PRIVATE PkgConfig::MOVIE_CODECS)
target_link_options(movie_decoder PRIVATE -Wl,--no-undefined)
set_target_properties(movie_decoder PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
