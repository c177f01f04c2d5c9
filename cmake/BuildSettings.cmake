# What a company sets for its own build: cmake --preset default -DVENDARO_ACCESS_CODE=...

set(VENDARO_ACCESS_CODE "1234" CACHE STRING "Four digits that open the device settings")
set(VENDARO_PRESET_ADDRESSES "الخادم المحلي|http://localhost/HalvernWS/Service.asmx?WSDL" CACHE STRING
    "Service addresses offered in the device settings: a list of label|address")
set(VENDARO_HOST_PREFIX_1 "http://services.example.com/" CACHE STRING
    "First host prefix that the home screen leaves out of the service address")
set(VENDARO_HOST_PREFIX_2 "https://services.example.com/" CACHE STRING
    "Second host prefix that the home screen leaves out of the service address")
# A map address without a host is looked for on the company's own server.
set(VENDARO_MAP_TILE_ADDRESS "/map/tiles/{z}/{x}/{y}?key={key}" CACHE STRING
    "Map tiles: an address with {z}, {x}, {y} and optionally {key}")
set(VENDARO_MAP_GEOCODER_ADDRESS "/map/places?q={query}&key={key}" CACHE STRING
    "Geocoder: an address with {query} and optionally {key}")
set(VENDARO_MAP_KEY "" CACHE STRING "Access key of the map service, URL-encoded")

if(NOT VENDARO_ACCESS_CODE MATCHES "^[0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "VENDARO_ACCESS_CODE must be four digits")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/settings/BuildSettings.h @ONLY)
add_library(vendaro_settings INTERFACE)
target_include_directories(vendaro_settings INTERFACE ${PROJECT_BINARY_DIR}/settings)
