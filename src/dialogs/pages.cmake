# The HTML panel's pages on paper, as copied text, and moved through by keys.
list(APPEND SELVANTA_DIALOGS_SOURCES
  PageText.cpp PageText.h
  PrintedPages.cpp PrintedPages.h
)
