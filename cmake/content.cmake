# The target `content` fills share/marivole: each folder of drawings becomes an atlas, the levels are compiled, and
# the rest is copied.

set(MARIVOLE_CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(MARIVOLE_CONTENT_OUTPUT ${PROJECT_BINARY_DIR}/share/marivole)
set(MARIVOLE_ATLAS_SCREEN_WIDTHS 540 1080)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(user_cache $ENV{XDG_CACHE_HOME})
else()
    set(user_cache $ENV{HOME}/.cache)
endif()
set(MARIVOLE_RASTER_CACHE ${user_cache}/marivole CACHE PATH "Where rendered drawings are kept between builds")

function(marivole_add_atlas folder outputs)
    set(source ${MARIVOLE_CONTENT_SOURCE}/${folder})
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${source}/*.svg)
    foreach(width ${MARIVOLE_ATLAS_SCREEN_WIDTHS})
        set(output ${MARIVOLE_CONTENT_OUTPUT}/${folder}/${width})
        add_custom_command(
            OUTPUT ${output}/index.json
            COMMAND marivole-atlas --folder ${source} --screen-width ${width} --output ${output}
                    --cache ${MARIVOLE_RASTER_CACHE} ${drawings}
            DEPENDS marivole-atlas ${source}/atlas.json ${drawings}
            COMMENT "Packing ${folder} for screens ${width} pixels wide"
            VERBATIM)
        list(APPEND ${outputs} ${output}/index.json)
    endforeach()
    set(${outputs} ${${outputs}} PARENT_SCOPE)
endfunction()

function(marivole_copy_content file outputs)
    add_custom_command(
        OUTPUT ${MARIVOLE_CONTENT_OUTPUT}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${MARIVOLE_CONTENT_SOURCE}/${file} ${MARIVOLE_CONTENT_OUTPUT}/${file}
        DEPENDS ${MARIVOLE_CONTENT_SOURCE}/${file}
        COMMENT "Copying ${file}"
        VERBATIM)
    set(${outputs} ${${outputs}} ${MARIVOLE_CONTENT_OUTPUT}/${file} PARENT_SCOPE)
endfunction()

function(marivole_compile_levels outputs)
    file(GLOB sources CONFIGURE_DEPENDS ${MARIVOLE_CONTENT_SOURCE}/Levels/*.level)
    set(chapter_list ${MARIVOLE_CONTENT_OUTPUT}/Levels/chapters.json)
    add_custom_command(
        OUTPUT ${chapter_list}
        COMMAND marivole-compile-levels --sources ${MARIVOLE_CONTENT_SOURCE}/Levels
                --output ${MARIVOLE_CONTENT_OUTPUT}/Levels
        DEPENDS marivole-compile-levels ${sources}
        COMMENT "Compiling the levels"
        VERBATIM)
    set(${outputs} ${${outputs}} ${chapter_list} PARENT_SCOPE)
endfunction()

# The window takes the largest picture of the icon; the desktop's menu takes each size from the install.
set(MARIVOLE_ICON_SIZES 16 32 48 256)
set(MARIVOLE_ICON_OUTPUT ${PROJECT_BINARY_DIR}/icons)

function(marivole_render_icon outputs)
    set(drawing ${MARIVOLE_CONTENT_SOURCE}/Icons/marivole.svg)
    set(icon ${MARIVOLE_CONTENT_OUTPUT}/icon.png)
    add_custom_command(
        OUTPUT ${icon}
        COMMAND rsvg-convert --width 256 --height 256 --output ${icon} ${drawing}
        DEPENDS ${drawing}
        COMMENT "Rendering the window's icon"
        VERBATIM)
    list(APPEND ${outputs} ${icon})
    foreach(size ${MARIVOLE_ICON_SIZES})
        set(picture ${MARIVOLE_ICON_OUTPUT}/${size}x${size}/marivole.png)
        add_custom_command(
            OUTPUT ${picture}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${MARIVOLE_ICON_OUTPUT}/${size}x${size}
            COMMAND rsvg-convert --width ${size} --height ${size} --output ${picture} ${drawing}
            DEPENDS ${drawing}
            COMMENT "Rendering the icon at ${size} pixels"
            VERBATIM)
        list(APPEND ${outputs} ${picture})
    endforeach()
    set(${outputs} ${${outputs}} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE ${MARIVOLE_CONTENT_SOURCE} ${MARIVOLE_CONTENT_SOURCE}/*)
set(content_outputs)
marivole_compile_levels(content_outputs)
marivole_render_icon(content_outputs)
foreach(file ${content_files})
    if(file MATCHES "^(Sprites/[^/]+)/atlas\\.json$")
        marivole_add_atlas(${CMAKE_MATCH_1} content_outputs)
    elseif(NOT file MATCHES "^(Sprites|Levels|Icons)/|\\.abc$")
        marivole_copy_content(${file} content_outputs)
    endif()
endforeach()

add_custom_target(content ALL DEPENDS ${content_outputs})

add_custom_target(build_number
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DOUTPUT=${MARIVOLE_CONTENT_OUTPUT}/svnrev.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/build_number.cmake
    COMMENT "Numbering the build"
    VERBATIM)
add_dependencies(content build_number)
