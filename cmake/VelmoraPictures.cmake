# The forms' pictures drawn at build time from their SVG files by the tool
# velmora-render-picture (tools/build/RenderPicture.cpp), and the
# resource that holds them for SvgIcon. Included before any folder, so that
# every form's folder may call it wherever the tool is defined.

# The device pixel ratios, in percent, the pictures are drawn for.
set(VELMORA_PICTURE_SCALES 100 125 150 175 200 250 300)

# velmora_add_pictures(TARGET RESOURCE PREFIX {EXTENTS size... PICTURES alias=svg...}...)
# Adds to TARGET the resource RESOURCE (Q_INIT_RESOURCE(RESOURCE) in a static
# library) with, under PREFIX, each picture "alias" (an SVG file; relative
# paths from the current source folder) as ALIAS_NAME-PIXELS.pixels at each
# EXTENTS given before it (in device-independent pixels) times each scale.
function(velmora_add_pictures target resource prefix)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${resource})
  set(entries "")
  set(outputs)
  set(extents)
  set(section "")
  foreach(arg ${ARGN})
    if(arg STREQUAL "EXTENTS")
      set(section EXTENTS)
      set(extents)
    elseif(arg STREQUAL "PICTURES")
      set(section PICTURES)
    elseif(section STREQUAL "EXTENTS")
      list(APPEND extents ${arg})
    elseif(section STREQUAL "PICTURES")
      string(REPLACE "=" ";" parts ${arg})
      list(GET parts 0 alias)
      list(GET parts 1 svg)
      get_filename_component(svg ${svg} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      get_filename_component(name ${alias} NAME_WE)
      set(pixels)
      foreach(extent ${extents})
        foreach(scale ${VELMORA_PICTURE_SCALES})
          math(EXPR size "(${extent} * ${scale} + 50) / 100")
          list(APPEND pixels ${size})
        endforeach()
      endforeach()
      list(REMOVE_DUPLICATES pixels)
      set(files)
      foreach(size ${pixels})
        list(APPEND files ${dir}/${name}-${size}.pixels)
        string(APPEND entries "  <file alias=\"${name}-${size}.pixels\">${dir}/${name}-${size}.pixels</file>\n")
      endforeach()
      add_custom_command(
        OUTPUT ${files}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND velmora-render-picture ${svg} ${dir} ${name} ${pixels}
        DEPENDS ${svg} velmora-render-picture
        COMMENT "Pictures ${name}-*.pixels from ${svg}"
        VERBATIM)
      list(APPEND outputs ${files})
    else()
      message(FATAL_ERROR "velmora_add_pictures: EXTENTS or PICTURES expected before ${arg}")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${dir}.qrc
       CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n <qresource prefix=\"${prefix}\">\n${entries} </qresource>\n</RCC>\n")
  # zlib, not rcc's default zstd: each picture read would set up a zstd
  # decompression context afresh, which cost the start memory and time.
  set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${resource}.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND Qt6::rcc --name ${resource} --compress-algo zlib --output ${source} ${dir}.qrc
    DEPENDS ${dir}.qrc ${outputs}
    COMMENT "Resource ${resource} of the pictures"
    VERBATIM)
  set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${source})
endfunction()
