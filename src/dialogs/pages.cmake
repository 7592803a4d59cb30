# The HTML panel's pages on paper and as copied text.
list(APPEND SELVANTA_DIALOGS_SOURCES
  PrintedPages.cpp PrintedPages.h
)
