"""One module per set of pictures: its FOLDER, and pictures(), a map from file name to painter."""
