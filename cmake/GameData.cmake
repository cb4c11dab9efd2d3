# The game's generated data. Every generator writes under one of these folders and joins the `game_data` target.

set(VORLIN_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
set(VORLIN_DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(VORLIN_RESOURCES_DIR ${VORLIN_DATA_DIR}/Resources)  # named resources: texts, sprites, shaders, fonts
set(VORLIN_BUNDLES_DIR ${VORLIN_DATA_DIR}/Bundles)      # one zip archive a bundle, without a file extension
set(VORLIN_CONTENT_DIR ${VORLIN_DATA_DIR}/Content)      # the default content host
file(MAKE_DIRECTORY ${VORLIN_RESOURCES_DIR} ${VORLIN_BUNDLES_DIR} ${VORLIN_CONTENT_DIR})

add_custom_target(game_data ALL)

# assets/resources/ is copied as it stands.
file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${VORLIN_ASSETS_DIR}/resources ${VORLIN_ASSETS_DIR}/resources/*)
set(outputs "")
foreach(resource IN LISTS resources)
  add_custom_command(
    OUTPUT ${VORLIN_RESOURCES_DIR}/${resource}
    COMMAND ${CMAKE_COMMAND} -E copy ${VORLIN_ASSETS_DIR}/resources/${resource} ${VORLIN_RESOURCES_DIR}/${resource}
    DEPENDS ${VORLIN_ASSETS_DIR}/resources/${resource}
    COMMENT "Copying ${resource}")
  list(APPEND outputs ${VORLIN_RESOURCES_DIR}/${resource})
endforeach()

# assets/sprites/NAME.svg, sized in points, becomes Resources/sprites/NAME.png at three pixels a point.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE sprites CONFIGURE_DEPENDS RELATIVE ${VORLIN_ASSETS_DIR} ${VORLIN_ASSETS_DIR}/sprites/*.svg)
foreach(sprite IN LISTS sprites)
  string(REGEX REPLACE "svg$" "png" picture ${VORLIN_RESOURCES_DIR}/${sprite})
  add_custom_command(
    OUTPUT ${picture}
    COMMAND ${RSVG_CONVERT} --zoom 3 --output ${picture} ${VORLIN_ASSETS_DIR}/${sprite}
    DEPENDS ${VORLIN_ASSETS_DIR}/${sprite}
    COMMENT "Rasterising ${sprite}")
  list(APPEND outputs ${picture})
endforeach()

add_custom_target(game_resources DEPENDS ${outputs})
add_dependencies(game_data game_resources)
