# One folder is one target. A target sees only the headers of what it links, so a wrong include fails to build.

set(VENDARO_QML_ROOT ${PROJECT_BINARY_DIR}/qml)
add_custom_target(lint)

# vendaro_library(<name> <folder> <libraries>...) makes vendaro_<name> of the C++ files in the folder.
function(vendaro_library name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    add_library(vendaro_${name} STATIC ${sources})
    target_include_directories(vendaro_${name} PUBLIC ${folder})
    target_link_libraries(vendaro_${name} PUBLIC ${ARGN})
endfunction()

# vendaro_module(<Name> <libraries>...) makes the current folder the QML module Vendaro.<Name>, target
# vendaro_<name>. Each <Screen>Page.qml with a <Screen>.h beside it is registered as a screen.
function(vendaro_module name)
    string(TOLOWER ${name} target)
    vendaro_library(${target} . ${ARGN})
    set(target vendaro_${target})

    file(GLOB layouts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    set(dependencies QtQuick)
    foreach(base Toolkit Common)
        string(TOLOWER vendaro_${base} base_target)
        if(TARGET ${base_target} AND NOT base STREQUAL name)
            list(APPEND dependencies Vendaro.${base})
        endif()
    endforeach()

    # Layouts hold no logic, so compiling their bindings to C++ would only slow the build.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI Vendaro.${name}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${VENDARO_QML_ROOT}/Vendaro/${name}
        DEPENDENCIES ${dependencies}
        QML_FILES ${layouts}
        NO_LINT)

    if(layouts)
        list(TRANSFORM layouts PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE paths)
        get_target_property(resources ${target} _qt_generated_qrc_files)
        list(TRANSFORM resources PREPEND "--resource=")
        add_custom_target(${target}_lint VERBATIM
            COMMAND Qt6::qmllint --deferred-property-id disable -I ${VENDARO_QML_ROOT} ${resources} ${paths})
        add_dependencies(${target}_lint ${target})
        add_dependencies(lint ${target}_lint)
    endif()

    set_property(GLOBAL APPEND PROPERTY VENDARO_MODULES ${name})
    foreach(layout ${layouts})
        string(REGEX REPLACE "Page\\.qml$" "" screen ${layout})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${screen}.h)
            set_property(GLOBAL APPEND PROPERTY VENDARO_SCREENS_${name} ${screen})
        endif()
    endforeach()
endfunction()

# Links every module into the target and gives it registerScreens().
function(vendaro_register_screens target)
    get_property(modules GLOBAL PROPERTY VENDARO_MODULES)
    foreach(module ${modules})
        string(TOLOWER vendaro_${module} library)
        target_link_libraries(${target} PUBLIC ${library} ${library}plugin)
        string(APPEND plugins "Q_IMPORT_QML_PLUGIN(Vendaro_${module}Plugin)\n")
        get_property(screens GLOBAL PROPERTY VENDARO_SCREENS_${module})
        foreach(screen ${screens})
            string(APPEND includes "#include \"${screen}.h\"\n")
            string(APPEND registrations "    ScreenRegistry::add<${screen}>(\"${module}\");\n")
        endforeach()
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Screens.cpp.in Screens.cpp @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/Screens.cpp)
endfunction()
