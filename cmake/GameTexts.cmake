# The game's texts and fonts.

# The fragments assets/texts/<language>/*.json are merged into one term file for each language.
set(VORLIN_LANGUAGES en fr)
set(terms_dir ${VORLIN_RESOURCES_DIR}/LocalisationTextResources)
list(TRANSFORM VORLIN_LANGUAGES REPLACE ".+" "${terms_dir}/\\0.json" OUTPUT_VARIABLE term_files)
file(GLOB written_fragments CONFIGURE_DEPENDS ${VORLIN_ASSETS_DIR}/texts/*/*.json)
set(fragments "$<TARGET_PROPERTY:game_texts,FRAGMENTS>")
add_custom_command(
  OUTPUT ${term_files}
  COMMAND merge_texts ${terms_dir} ${fragments}
  DEPENDS merge_texts ${fragments}
  COMMAND_EXPAND_LISTS
  COMMENT "Merging the texts")
add_custom_target(game_texts DEPENDS ${term_files})
set_property(TARGET game_texts PROPERTY FRAGMENTS ${written_fragments})

# vorlin_add_texts(<target> <fragment>...)
#
# Adds fragments that <target> generates. Each lies in a folder named after its language.
function(vorlin_add_texts target)
  set_property(TARGET game_texts APPEND PROPERTY FRAGMENTS ${ARGN})
  add_dependencies(game_texts ${target})
endfunction()

# The installed font files become Resources/fonts/<name>.font.
set(font_files "")
function(vorlin_add_font name file)
  find_file(VORLIN_FONT_${name} ${file} REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand opentype/lobster)
  set(copy ${VORLIN_RESOURCES_DIR}/fonts/${name}.font)
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${VORLIN_FONT_${name}} ${copy}
    DEPENDS ${VORLIN_FONT_${name}}
    COMMENT "Copying the font ${name}")
  set(font_files ${font_files} ${copy} PARENT_SCOPE)
endfunction()
vorlin_add_font(Script lobster.otf)
vorlin_add_font(LinealBold Quicksand-Bold.ttf)
vorlin_add_font(LinealMedium Quicksand-Medium.ttf)
vorlin_add_font(LinealRegular Quicksand-Regular.ttf)
add_custom_target(game_fonts DEPENDS ${font_files})

add_dependencies(game_data game_texts game_fonts)
