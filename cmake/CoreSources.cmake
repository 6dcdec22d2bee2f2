# The core's sources, plain C++ for every platform: the numbers and errors, the picture (raster,
# lines, fill, letters), the drawing surface family, and the program's logic over its window
# interface. The desktop's build and the browser's build both take this one list.
set(PONDREL_CORE_SOURCES
  core/Errors.cpp
  core/NumberText.cpp
  core/Raster.cpp
  core/Line.cpp
  core/FloodFill.cpp
  core/Utf8.cpp
  core/Font.cpp
  core/Canvas.cpp
  core/Region.cpp
  core/Image.cpp
  surface/ImageO.cpp
  surface/ImageI.cpp
  surface/ImageII.cpp
  surface/ImageIII.cpp
  surface/MivoImage.cpp
  program/Design.cpp
  program/FormMain.cpp
  program/Focus.cpp
  program/Commands.cpp
  program/Keys.cpp
  program/VertexList.cpp
  program/GivenFigure.cpp
  program/SetsumeiText.cpp
  program/Vertices.cpp
  program/GoVerdict.cpp
  program/Exact.cpp
  program/Construction.cpp
  program/ConstructionPicture.cpp
  program/Centres.cpp
  program/Captions.cpp
  program/Steps.cpp
  program/Drag.cpp
  program/Touch.cpp
)
