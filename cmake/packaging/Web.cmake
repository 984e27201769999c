# Web: the static site of the browser build as coordinates-<version>-web.zip, with the licence
# and the notices beside it. The web build names its site folder in COORDINATES_WEB_SITE_DIR.
set(CPACK_SYSTEM_NAME web)
if(DEFINED COORDINATES_WEB_SITE_DIR)
  install(DIRECTORY ${COORDINATES_WEB_SITE_DIR}/ DESTINATION .)
else()
  message(WARNING "COORDINATES_WEB_SITE_DIR is not set: the web archive holds only the licence "
                  "and the notices")
endif()
install(FILES LICENSE NOTICES DESTINATION .)

set(CPACK_GENERATOR ZIP)
