# Bakes the light of every scene whose decoration is rebuilt from records into <build>/generated/lightmaps/, with
# playtest bake. The records say where each model lies on its page; the pictures are made here. The target is
# `lightmaps`.

file(GLOB_RECURSE lightmap_sources CONFIGURE_DEPENDS content/scenes/*.json content/templates/*.json
     content/shapes/*.json content/models/*.json)
set(lightmaps_baked ${PROJECT_BINARY_DIR}/lightmaps-baked.json)  # what was baked, and that it was
add_custom_command(
    OUTPUT ${lightmaps_baked}
    COMMAND $<TARGET_FILE:playtest> --quiet bake ${PROJECT_BINARY_DIR}/generated > ${lightmaps_baked}
    DEPENDS playtest ${lightmap_sources}
    COMMENT "Baking the light of the scenes' decoration"
    VERBATIM)
add_custom_target(lightmaps ALL DEPENDS ${lightmaps_baked})
