# The faces (VCL plugins) LibreOffice shows its windows in on the desktops
# users run: its own (gen), GTK 3 (GNOME, Xfce, MATE, Cinnamon) and KDE. A
# test that uses the office's windows runs once per face, as NAME.FACE, with
# SAL_USE_VCLPLUGIN set to the face; the desktop harness fails it when the
# office took another one (say the package of that face is missing).
set(VELMORA_OFFICE_FACES gen gtk3 kf5)

# velmora_add_office_desktop_test(NAME name COMMAND command... [TIMEOUT seconds]
#                                 [ENVIRONMENT var=value...] [RUN_SERIAL])
function(velmora_add_office_desktop_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "RUN_SERIAL" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 240)
  endif()
  foreach(face IN LISTS VELMORA_OFFICE_FACES)
    add_test(NAME ${arg_NAME}.${face} COMMAND ${arg_COMMAND})
    set_tests_properties(${arg_NAME}.${face} PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS "office;x11"
      ENVIRONMENT "SAL_USE_VCLPLUGIN=${face};${arg_ENVIRONMENT}")
    # Under the GTK 3 face, on a machine loaded with other tests (seen on two
    # cores), the office now and then calls another document than the one in
    # front its current one, and the delivery rightly finds no text document:
    # those tests run alone.
    if(arg_RUN_SERIAL OR face STREQUAL "gtk3")
      set_tests_properties(${arg_NAME}.${face} PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endfunction()
