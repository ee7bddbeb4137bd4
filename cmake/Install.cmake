# `cmake --install build --prefix DIR` lays the game out as a desktop program: DIR/bin/treadwing starts it from any
# folder. The game looks for its content beside itself, so its folder under lib/games/ links to the content under
# share/games/. Every link is relative, and the installed tree can be moved whole. The games/ folders keep the
# installed game out of share/treadwing, which for the prefix ~/.local is where the player's saved game lives.

include(GNUInstallDirs)
set(game_folder ${CMAKE_INSTALL_LIBDIR}/games/treadwing)
set(data_folder ${CMAKE_INSTALL_DATADIR}/games/treadwing)

install(TARGETS treadwing RUNTIME DESTINATION ${game_folder})
install(TARGETS movie_decoder LIBRARY DESTINATION ${game_folder})
install(DIRECTORY content/ DESTINATION ${data_folder}/content)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/ DESTINATION ${data_folder}/generated)

foreach(size 16 32 48 64 128 256 512)
    install(FILES desktop/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME treadwing.png)
endforeach()

file(RELATIVE_PATH data_from_game /${game_folder} /${data_folder})
file(RELATIVE_PATH game_from_bin /${CMAKE_INSTALL_BINDIR} /${game_folder})
install(CODE "
    set(game_folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${game_folder}\")
    foreach(folder content generated)
        file(CREATE_LINK ${data_from_game}/\${folder} \${game_folder}/\${folder} SYMBOLIC)
    endforeach()
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ${game_from_bin}/treadwing
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/treadwing\" SYMBOLIC)

    # The menu starts the program by its full path, so that a prefix outside PATH works too.
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/treadwing\")
    configure_file(${PROJECT_SOURCE_DIR}/desktop/treadwing.desktop.in
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/treadwing.desktop\"
                   @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/treadwing.desktop\")
")
