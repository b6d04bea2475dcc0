-- Turns the rows of system.sql and of the definitions into a local
-- database's copies of the central rows: the synchronisation keeps them under
-- the negated identifiers, and negates every reference to another copied
-- table with them (and the priority of a data template, part of its key).

UPDATE ref_orientatie SET orientatieID = -orientatieID WHERE orientatieID > 0;
UPDATE ref_type SET typeID = -typeID WHERE typeID > 0;
UPDATE activex SET activexID = -activexID WHERE activexID > 0;
UPDATE ref_parameter SET parameterID = -parameterID, typeID = -typeID WHERE parameterID > 0;

UPDATE criterium SET criteriumID = -criteriumID,
    interpretatie_orientatieID = -interpretatie_orientatieID WHERE criteriumID > 0;
UPDATE criteriumeenheid SET criteriumeenheidID = -criteriumeenheidID, criteriumID = -criteriumID
    WHERE criteriumeenheidID > 0;
UPDATE datadefinitie SET datadefinitieID = -datadefinitieID, data_orientatieID = -data_orientatieID
    WHERE datadefinitieID > 0;
UPDATE data_object SET data_objectID = -data_objectID, datadefinitieID = -datadefinitieID,
    typeID = -typeID WHERE data_objectID > 0;
UPDATE datarepresentatie SET datarepresentatieID = -datarepresentatieID,
    datadefinitieID = -datadefinitieID WHERE datarepresentatieID > 0;
UPDATE data_template SET datarepresentatieID = -datarepresentatieID, prioriteit = -prioriteit
    WHERE datarepresentatieID > 0;
UPDATE datainterpretatie SET datainterpretatieID = -datainterpretatieID,
    datadefinitieID = -datadefinitieID, criteriumID = -criteriumID,
    kolomweergaveID = -kolomweergaveID WHERE datainterpretatieID > 0;
UPDATE data_criteriumeenheid SET datainterpretatieID = -datainterpretatieID,
    criteriumeenheidID = -criteriumeenheidID WHERE datainterpretatieID > 0;
UPDATE rorudoz SET rorudozID = -rorudozID, criteriumID = -criteriumID WHERE rorudozID > 0;
UPDATE weergavepatroon SET weergavepatroonID = -weergavepatroonID, activexID = -activexID
    WHERE weergavepatroonID > 0;
UPDATE rorudoz_eenheid_weergave SET rorudozID = -rorudozID,
    criteriumeenheidID = -criteriumeenheidID, weergavepatroonID = -weergavepatroonID
    WHERE rorudozID > 0;
UPDATE rorudoz_datadefinitie SET rorudozID = -rorudozID, datadefinitieID = -datadefinitieID
    WHERE rorudozID > 0;
UPDATE boorstaattemplate SET boorstaattemplateID = -boorstaattemplateID
    WHERE boorstaattemplateID > 0;
UPDATE template SET templateID = -templateID, boorstaattemplateID = -boorstaattemplateID
    WHERE templateID > 0;
UPDATE parameter SET templateID = -templateID, parameterID = -parameterID WHERE templateID > 0;
UPDATE parameter_activex SET templateID = -templateID, activexID = -activexID WHERE templateID > 0;
UPDATE activex_setting SET activexID = -activexID WHERE activexID > 0;
UPDATE waardenlijst SET typeID = -typeID WHERE typeID > 0;
