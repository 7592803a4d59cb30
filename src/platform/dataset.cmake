# Dataset framework: buffered dataset, fields, data source and the grid model.
list(APPEND SELVANTA_PLATFORM_SOURCES
  DataErrors.cpp DataErrors.h
  DataField.cpp DataField.h
  DataSetModel.cpp DataSetModel.h
  DataSource.cpp DataSource.h
  FbDataSet.cpp FbDataSet.h
)
