; hand edited
[PROYECTO]
num= 0003 
file1=  spaced  
[other]
key = value with ; semicolon
[proyecto]
file2=second section
